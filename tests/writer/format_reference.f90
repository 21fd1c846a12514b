! Writes the reference table of the format-code tests: for each case a header
! line "#kind|code|lines|value" followed by the records the runtime wrote.
! Usage: format_reference <output file>
program format_reference
  use, intrinsic :: ieee_arithmetic
  implicit none
  character(len=8), parameter :: real_codes(18) = [character(len=8) :: &
       '(F10.2)', '(F8.2)', '(F8.3)', '(f10.6)', '(F6.1)', '(F5.2)', '(F4.2)', '(F10.3)', &
       '(F9.3)', '(F7.0)', '(E10.3)', '(e9.3)', '(E12.5)', '(E8.3)', '(G10.3)', '(g12.4)', &
       '(G9.2)', '(F3.1)']
  character(len=8), parameter :: int_codes(6) = [character(len=8) :: &
       '(I6)', '(I2)', '(I3)', '(i10)', '(I0)', '(I6.3)']
  real(8) :: reals(34)
  integer :: ints(11)
  integer :: i, j
  integer :: out
  character(len=1024) :: path

  call get_command_argument(1, path)
  open(newunit=out, file=trim(path), status='replace', action='write')
  reals = [0d0, -0d0, 0.125d0, 0.375d0, 2.5d0, 0.5d0, -0.5d0, 1.005d0, 2.675d0, 0.045d0, &
           -0.001d0, 3.14159d0, 0.123456d0, 1234.5d0, -1234.5d0, 12345678.9d0, 99999.995d0, &
           1d100, -1d100, 1d-100, 1d-5, 9.9996d0, 0.09996d0, 999.9d0, 1d300, &
           huge(1d0), 4.9406564584124654d-324, 0.0995d0, 0.1d0, 9.95d0, 12.5d0, &
           0d0, 0d0, 0d0]
  reals(32) = ieee_value(1d0, ieee_positive_inf)
  reals(33) = ieee_value(1d0, ieee_negative_inf)
  reals(34) = ieee_value(1d0, ieee_quiet_nan)
  ints = [0, 7, -7, -12345, 1234567, 99, 100, -99, 2147483647, -2147483647 - 1, 5]

  do i = 1, size(real_codes)
    do j = 1, size(reals)
      call real_case(trim(real_codes(i)), reals(j))
    end do
  end do
  do i = 1, size(int_codes)
    do j = 1, size(ints)
      call int_case(trim(int_codes(i)), ints(j))
    end do
  end do
  call int_case('(G10.3)', 42)

  write(out, '(a)') '#L|(A,1X,I2,1X,A)|1|A:Combinaison;I:7;A:ELU'
  write(out, '(A,1X,I2,1X,A)') 'Combinaison', 7, 'ELU'
  write(out, '(a)') '#L|(A,1X,I2,1X,A)|1|A:Combinaison;I:123;A:ELU'
  write(out, '(A,1X,I2,1X,A)') 'Combinaison', 123, 'ELU'
  write(out, '(a)') '#L|(A,3(1X, F9.3, 1X, A))|1|A:H;D:1.5;A:m;D:-2.25;A:kN;D:1e6;A:kN.m'
  write(out, '(A,3(1X, F9.3, 1X, A))') 'H', 1.5d0, 'm', -2.25d0, 'kN', 1d6, 'kN.m'
  write(out, '(a)') '#L|(A,3(1X, F9.3, 1X, A))|1|A:H;D:1.5;A:m'
  write(out, '(A,3(1X, F9.3, 1X, A))') 'H', 1.5d0, 'm'
  write(out, '(a)') '#L|(A,3(1X, F9.3, 1X, A))|1|A:H;D:1.5'
  write(out, '(A,3(1X, F9.3, 1X, A))') 'H', 1.5d0
  write(out, '(a)') '#L|(A,3(1X, F9.3, 1X, A))|2|A:H;D:1;A:a;D:2;A:b;D:3;A:c;D:4;A:d'
  write(out, '(A,3(1X, F9.3, 1X, A))') 'H', 1d0, 'a', 2d0, 'b', 3d0, 'c', 4d0, 'd'
  write(out, '(a)') '#L|(A,/)|2|A:Titre'
  write(out, '(A,/)') 'Titre'
  write(out, '(a)') '#L|(A,1X)|1|A:a'
  write(out, '(A,1X)') 'a'
  write(out, '(a)') '#L|(2I4)|3|I:1;I:2;I:3;I:4;I:5'
  write(out, '(2I4)') 1, 2, 3, 4, 5
  write(out, '(a)') '#L|(A10)|1|A:abc'
  write(out, '(A10)') 'abc'
  write(out, '(a)') '#L|(A2)|1|A:abc'
  write(out, '(A2)') 'abc'
  write(out, '(a)') '#L|(3X,A,2/,A)|3|A:x;A:y'
  write(out, '(3X,A,2/,A)') 'x', 'y'
  close(out)

contains

  subroutine real_case(code, v)
    character(len=*), intent(in) :: code
    real(8), intent(in) :: v
    character(len=40) :: text
    write(text, '(ES26.17E3)') v
    write(out, '(a)') '#R|' // code // '|1|' // trim(adjustl(text))
    write(out, code) v
  end subroutine

  subroutine int_case(code, v)
    character(len=*), intent(in) :: code
    integer, intent(in) :: v
    character(len=20) :: text
    write(text, '(I0)') v
    write(out, '(a)') '#I|' // code // '|1|' // trim(text)
    write(out, code) v
  end subroutine

end program format_reference
