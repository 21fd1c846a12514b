! Writes the reference of the number tests: for each text of the input file,
! "text|bits" with the bits of the real that a list-directed read gives, in
! hexadecimal, or "text|error" when the read fails.
! Usage: number_reference <input file> <output file>
program number_reference
  use, intrinsic :: iso_fortran_env, only: int64, real64
  implicit none
  character(len=1024) :: in_path, out_path, text
  real(real64) :: x
  integer :: in, out, ios

  call get_command_argument(1, in_path)
  call get_command_argument(2, out_path)
  open(newunit=in, file=trim(in_path), status='old', action='read')
  open(newunit=out, file=trim(out_path), status='replace', action='write')
  do
    read(in, '(A)', iostat=ios) text
    if (ios /= 0) exit
    if (len_trim(text) == 0) cycle
    read(text, *, iostat=ios) x
    if (ios /= 0) then
      write(out, '(A,"|error")') trim(text)
    else
      write(out, '(A,"|",Z16.16)') trim(text), transfer(x, 0_int64)
    end if
  end do
  close(in)
  close(out)
end program number_reference
